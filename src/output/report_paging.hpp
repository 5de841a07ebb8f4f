#pragma once
// The interactive side of the report writers: the paging of the channel's
// destination, and a writer run on app.report with the main screen after it.

#include <functional>

#include "app/app.hpp"
#include "reports/line_sink.hpp"
#include "reports/paging_policy.hpp"

namespace pna {

// The screen pages every 18 rows after a key; the printer and files as the
// writers' own policies say.
PagingPolicy PagingFor(ReportChannel& channel);

using ReportWriter = std::function<void(LineSink& out, const PagingPolicy& paging)>;

// Writes a report on app.report, already open on its destination, with the
// destination's paging; then the main screen after a screen report, and the
// channel is closed.
void WriteOnChannel(App& app, const ReportWriter& write);

}  // namespace pna
