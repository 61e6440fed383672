#pragma once
// A list of the program's values as the page's array.
#include <emscripten/val.h>

#include <vector>

namespace web {

template <class T>
emscripten::val liste(const std::vector<T>& elemente) {
    emscripten::val a = emscripten::val::array();
    for (const auto& e : elemente) a.call<void>("push", emscripten::val(e));
    return a;
}

}  // namespace web
