// SPDX-License-Identifier: MIT
// Control properties: assigning calls the control's setter, reading calls its getter, so that
// handlers can write `Timer1.Interval = 800;` and `if (OnE[i].Checked)` as on a form.
#pragma once

#include <functional>
#include <utility>

namespace rt {

template <typename T>
class Property {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Property(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
    Property(const Property&) = delete;

    Property& operator=(const T& value) {
        set_(value);
        return *this;
    }
    // Assigning one property to another copies the value, never the binding.
    Property& operator=(const Property& other) {
        set_(other.get_());
        return *this;
    }

    operator T() const { return get_(); }
    T operator()() const { return get_(); }

private:
    Getter get_;
    Setter set_;
};

// A property that follows from other state: it can be read, and assigning it does not compile.
template <typename T>
class ReadOnlyProperty {
public:
    using Getter = std::function<T()>;

    explicit ReadOnlyProperty(Getter get) : get_(std::move(get)) {}
    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

    operator T() const { return get_(); }
    T operator()() const { return get_(); }

private:
    Getter get_;
};

}  // namespace rt
