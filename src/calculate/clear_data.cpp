/*
 * Erases the network, asking first when it holds a pipe or a node. Answers 0 and 2 (Cancel) leave
 * it untouched; an empty network is cleared without a question.
 */
#include "calculate/clear_data.hpp"

#include "model/network.hpp"

namespace pna {

void ClearNetwork(App& app) {
    Network& net = app.net;
    if (net.pipeCount != 0 || net.nodeCount != 0) {
        const int answer =
            app.tk.ShowAlert({"You are beginning A new design.|"
                              "WARNING !!!!  All current data will be ERASED.",
                              kMessageFrame,
                              {"Continue", "Cancel"}});
        if (answer == 0 || answer == 2) return;
    }
    ClearNetworkData(net);
}

}  // namespace pna
