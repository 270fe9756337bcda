/*
 * Turns the exception in flight into one logged error line: ReportException joins the phase and
 * detail with the class from ClassName, the object's path and the text from What.
 */
#include "engine/GameCode.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::string ClassName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter; if it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

std::string What() {
    try {
        // A bare throw rethrows the exception being handled; with none in flight it would end the
        // program.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

const Component* AsComponent(const Object* owner) {
    return dynamic_cast<const Component*>(owner);
}

void ReportException(std::string_view phase, const Component* component, std::string_view detail) noexcept {
    try {
        std::string line(phase);
        if (!detail.empty()) line.append(" ").append(detail);
        if (component) {
            line += " of " + ClassName(*component);
            if (const GameObject* go = component->gameObject()) line += " on " + go->Path();
        }
        line += " threw: " + Log::Clip(What());
        Log::Error(line);
    } catch (...) {
        // Out of memory while reporting: nothing sensible is left to do.
    }
}

}  // namespace engine
