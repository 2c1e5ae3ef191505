/*
 * Answers each load with an empty handle, opening no file.
 */
#include <daw/audio/buffer.hpp>
namespace daw {
SampleHandle load_sample_file(std::string_view, std::uint32_t) { return {}; }
}
