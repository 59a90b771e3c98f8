/*
 * Turns a compiler's type name into the bare class name that error messages show.
 */
#include "platform/content/ContentError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string ReadableTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    const auto colons = name.rfind("::");
    // "platform::SpriteRenderer" becomes "SpriteRenderer".
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace platform
