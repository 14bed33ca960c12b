#pragma once
// A control array: controls of one kind under one name, addressed by index 0, 1, 2...
// Each element is declared with its own declaration, without the name:
//
//   toolkit::control_array<toolkit::text_box> pitch_text{*this, "Text1", {
//       {.at = {6, 19, 1, 16}, .tab = 8},
//       {.at = {6, 39, 1, 16}, .tab = 19},
//       {.at = {6, 59, 1, 16}, .tab = 30}}};
//   pitch_text(k).set_text("12");
//
// Events of the elements reach the form with the element's index first (form::on).

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pinaxel::toolkit {

template <class T>
class control_array {
public:
    using declaration = typename T::declaration;

    template <class Parent>
    control_array(Parent& parent, std::string_view name,
                  std::initializer_list<declaration> declarations)
        : name_(name) {
        int index = 0;
        for (const declaration& s : declarations) {
            elements_.push_back(std::make_unique<T>(parent, s));
            elements_.back()->set_array_index(name_, index++);
        }
    }

    // The element of an index; an index outside the array is a fault of the caller.
    T& operator()(int index) const { return *elements_.at(checked(index)); }
    T& operator[](int index) const { return *elements_.at(checked(index)); }
    int size() const { return int(elements_.size()); }
    const std::string& name() const { return name_; }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::size_t checked(int index) const {
        if (index < 0 || index >= size())
            throw std::out_of_range(name_ + "(" + std::to_string(index) + ")");
        return std::size_t(index);
    }
    std::string name_ = {};
    std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace pinaxel::toolkit
