// Clip waveform images for the markup: "image://waveform/<clip id>/<revision>". The revision changes with
// every redraw, so an Image bound to waveform_image_source(id) reloads exactly when the clip's image does.
// Each window's engine gets its own provider, which reads the published copy of the song's images (the
// engine may load them from its image-loading threads).
#pragma once

#include "waveform/waveform.hpp"

#include <QQuickImageProvider>
#include <QString>

#include <cstdint>
#include <memory>

namespace zorvi {

inline constexpr const char* kWaveformImageProviderId = "waveform";

class WaveformImageProvider final : public QQuickImageProvider {
public:
    explicit WaveformImageProvider(std::shared_ptr<const PublishedWaveformImages> images);
    // `id` is "<clip id>/<revision>"; a clip without an image gives one transparent pixel.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested_size) override;

private:
    std::shared_ptr<const PublishedWaveformImages> images_;
};

// The image source of the clip's current image, or an empty text when it has none.
QString waveform_image_source(const WaveformImages& images, std::uint64_t clip_id);

}  // namespace zorvi
