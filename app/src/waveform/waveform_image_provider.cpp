/*
 * Serves clip waveforms to Qt Quick as images and builds the URLs that ask for them.
 * waveform_image_source puts a clip's id and store revision in the URL; requestImage takes the id
 * back out, looks up the published image and copies its pixels into a QImage.
 */
#include "waveform/waveform_image_provider.hpp"

#include <cstring>
#include <utility>

namespace zorvi {
namespace {

// The image as Qt holds it: straight-alpha RGBA, 8 bits a channel.
QImage to_qimage(std::uint32_t width, std::uint32_t height, const std::uint8_t* rgba)
{
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGBA8888);
    const std::size_t row = std::size_t{width} * 4;
    for (std::uint32_t y = 0; y < height; ++y) std::memcpy(image.scanLine(static_cast<int>(y)), rgba + y * row, row);
    return image;
}

}  // namespace

WaveformImageProvider::WaveformImageProvider(std::shared_ptr<const PublishedWaveformImages> images)
    : QQuickImageProvider(QQuickImageProvider::Image), images_(std::move(images))
{
}

QImage WaveformImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested_size)
{
    (void)requested_size;  // drawn at the view's own size already
    bool ok = false;
    // Only the clip id is read: "12/3" looks up clip 12. The revision just makes the URL differ,
    // since Qt Quick caches images by URL.
    const std::uint64_t clip_id = id.section(QLatin1Char('/'), 0, 0).toULongLong(&ok);
    std::shared_ptr<const WaveformImage> image;
    if (ok) image = published_waveform_image(*images_, clip_id);
    QImage out;
    if (image && !image->empty()) {
        out = to_qimage(image->width, image->height, image->rgba.data());
    } else {
        // Qt Quick treats a null QImage as a failed load, so a bad id or a missing image gives one
        // clear pixel.
        out = QImage(1, 1, QImage::Format_RGBA8888);
        out.fill(Qt::transparent);
    }
    if (size) *size = out.size();
    return out;
}

QString waveform_image_source(const WaveformImages& images, std::uint64_t clip_id)
{
    const std::uint64_t revision = images.store.revision(clip_id);
    if (revision == 0) return {};
    return QStringLiteral("image://%1/%2/%3").arg(QLatin1String(kWaveformImageProviderId)).arg(clip_id).arg(revision);
}

}  // namespace zorvi
