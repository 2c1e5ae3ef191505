// Clip waveform images for the markup: "image://waveform/<clip id>/<revision>". The revision changes with
// every redraw, so an Image bound to waveform_image_source(id) reloads exactly when the clip's image does.
// Each window's engine gets its own provider; all of them read one process-wide copy of the published
// images, which may be read from the engine's image-loading threads.
#pragma once

#include <QQuickImageProvider>
#include <QString>

#include <cstdint>

namespace zorvi {

inline constexpr const char* kWaveformImageProviderId = "waveform";

class WaveformImageProvider final : public QQuickImageProvider {
public:
    WaveformImageProvider();
    // `id` is "<clip id>/<revision>"; a clip without an image gives one transparent pixel.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested_size) override;
};

// Copies the clip's current image from the image store (main thread) to the providers; called whenever
// the redraw has drawn it, and after the store's entry was removed.
void publish_waveform_image(std::uint64_t clip_id);

// The image source of the clip's current image, or an empty text when it has none.
QString waveform_image_source(std::uint64_t clip_id);

}  // namespace zorvi
