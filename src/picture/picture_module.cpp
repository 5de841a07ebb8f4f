// The picture module's side of its entry point: the report picture drawn here,
// its bytes handed back through the sink, every failure a code.

#include "picture/picture_module.hpp"

#include <new>
#include <string>

#include "model/network.hpp"
#include "model/run_time_error.hpp"
#include "picture/report_picture.hpp"

namespace pna {
namespace {

int DrawPicture(const Network* net, const PictureModuleRequest* request, PictureModuleSink sink,
                void* closure) noexcept {
    PictureOptions options;
    options.format = static_cast<PictureFormat>(request->format);
    options.colour = static_cast<PictureColour>(request->colour);
    options.width = request->width;
    options.values = request->values != 0;
    try {
        options.designName = request->designName;
        const std::string bytes = DrawReportPicture(*net, options).bytes;
        sink(closure, bytes.data(), bytes.size());
        return kPictureDrawn;
    } catch (const RunTimeError& error) {
        return error.code();
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
}

constexpr PictureModuleTable kTable{kPictureModuleAbi, PNA_VERSION, sizeof(Network), DrawPicture};

}  // namespace
}  // namespace pna

extern "C" __attribute__((visibility("default"))) const pna::PictureModuleTable*
pna_picture_module() {
    return &pna::kTable;
}
