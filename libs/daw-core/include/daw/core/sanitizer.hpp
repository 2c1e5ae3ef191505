#pragma once
// Whether this build runs under a sanitizer, decided once for every compiler: GCC says so with __SANITIZE_*__,
// clang only through __has_feature. Code that behaves differently under one (its own mappings, the allocator's
// trim) asks here.

namespace daw {

#if defined(__SANITIZE_ADDRESS__)
#define DAW_ADDRESS_SANITIZER 1
#endif
#if defined(__SANITIZE_THREAD__)
#define DAW_THREAD_SANITIZER 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAW_ADDRESS_SANITIZER 1
#endif
#if __has_feature(thread_sanitizer)
#define DAW_THREAD_SANITIZER 1
#endif
#endif

#if defined(DAW_ADDRESS_SANITIZER)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#if defined(DAW_THREAD_SANITIZER)
inline constexpr bool kThreadSanitizer = true;
#else
inline constexpr bool kThreadSanitizer = false;
#endif
// The sanitizer's allocator holds every block then, and glibc's heap is one nobody set up.
inline constexpr bool kUnderSanitizer = kAddressSanitizer || kThreadSanitizer;
// What a test that times a promise (a stop seen within a tenth of a second) multiplies it by: a sanitizer on a
// loaded two-core machine slows every step of a thread many times over.
inline constexpr int kSanitizerSlowdown = kUnderSanitizer ? 20 : 1;

}  // namespace daw
