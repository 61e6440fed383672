#pragma once
#include <string>
#include <utility>
#include <variant>

namespace model {

// Why something failed, in German and ready to show the user.
struct Fehler {
    std::string grund;
};

// What a call that can fail returns: its value, or the reason it failed. Ergebnis<> carries no
// value, only success or a reason.
template <class T = std::monostate>
class [[nodiscard]] Ergebnis {
public:
    Ergebnis()
        requires std::is_same_v<T, std::monostate>
        : v_(T{}) {}
    Ergebnis(T wert) : v_(std::move(wert)) {}
    Ergebnis(Fehler fehler) : v_(std::move(fehler)) {}

    explicit operator bool() const { return std::holds_alternative<T>(v_); }
    T& operator*() { return std::get<T>(v_); }
    const T& operator*() const { return std::get<T>(v_); }
    T* operator->() { return &std::get<T>(v_); }
    const T* operator->() const { return &std::get<T>(v_); }
    // The reason; only for a failure.
    const std::string& grund() const { return std::get<Fehler>(v_).grund; }

private:
    std::variant<T, Fehler> v_;
};

}  // namespace model
