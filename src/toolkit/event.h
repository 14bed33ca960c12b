#pragma once
// A typed event of a control or a menu item: one handler, called with the event's
// arguments. Forms bind their member functions with form::on().
//
//   Cmdmold.click = [this] { cmdmold_click(); };     // by hand
//   on(Cmdmold.click, &gear_form::cmdmold_click);    // the usual way, inside a form

#include <functional>
#include <utility>

namespace pinaxel::toolkit {

template <class... Args>
class event {
public:
    event() = default;
    event& operator=(std::function<void(Args...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }
    explicit operator bool() const { return bool(handler_); }

    // Calls the handler when one is bound. The toolkit fires an event as the last thing a
    // control does, so a handler may hide or unload the form that holds the control.
    void fire(Args... args) const {
        if (handler_) handler_(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> handler_;
};

}  // namespace pinaxel::toolkit
