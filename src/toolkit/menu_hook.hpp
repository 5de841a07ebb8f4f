#pragma once
// What a running window needs of the menu bar: a chance to act on each event
// it reads, and whether the bar now holds a pick.

#include "toolkit/terminal.hpp"

namespace pna {

class MenuHook {
  public:
    virtual ~MenuHook() = default;
    // True when the bar took the event (opened itself, ran a shortcut...).
    virtual bool OfferEvent(const InputEvent& event) = 0;
    // True while a menu pick waits for the command loop to take it.
    virtual bool PickPending() const = 0;
};

}  // namespace pna
