#pragma once

// Adapters between this folder's strings and the C library beneath it.

#include <memory>
#include <string>
#include <string_view>

namespace tandix::crypto {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

template <class T, class Result>
std::unique_ptr<T, Result (*)(T*)> Own(T* pointer, Result (*release)(T*)) {
    return {pointer, release};
}

}  // namespace tandix::crypto
