/*
 * Turns the mangled names of C++ types into readable text through the C++ ABI demangler; the short
 * form is cut from the full one.
 */
#include "framework/math/HoxTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Hoxmire {

namespace {
std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner has to release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // A name that fails to demangle comes back in its mangled form.
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

std::string Shorten(const std::string& full) {
    // The qualifiers of the outermost name end at the last "::" before any template argument list.
    const auto angle = full.find('<');
    // Searching only before '<' makes "A::B<C::D>" give "B<C::D>"; a search of the whole text
    // would give "D>".
    const auto head = full.substr(0, angle);
    const auto colons = head.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}
}  // namespace

std::string FullTypeName(const std::type_info& type) { return Demangle(type.name()); }
std::string FullTypeName(std::type_index type) { return Demangle(type.name()); }
std::string ShortTypeName(const std::type_info& type) { return Shorten(FullTypeName(type)); }
std::string ShortTypeName(std::type_index type) { return Shorten(FullTypeName(type)); }

}  // namespace Hoxmire
