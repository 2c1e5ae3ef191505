#pragma once
// Whole files are decoded into memory. One that does not fit is an error like any other: an exception would leave
// the reader and end the thread that decodes (the decode worker, a prefetch or loader thread) with the program.

#include <daw/media/media_result.hpp>

#include <new>

namespace daw {

template <class Read>
auto unless_out_of_memory(Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        return MediaError{MediaErrorKind::OutOfMemory, "out of memory"};
    }
}

}  // namespace daw
