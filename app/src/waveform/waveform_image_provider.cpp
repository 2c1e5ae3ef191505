#include "waveform/waveform_image_provider.hpp"

#include "waveform/waveform.hpp"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace zorvi {
namespace {

struct PublishedImages {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, WaveformImageStore::Entry> entries;
};

PublishedImages& published()
{
    static PublishedImages images;
    return images;
}

// The image as Qt holds it: straight-alpha RGBA, 8 bits a channel.
QImage to_qimage(std::uint32_t width, std::uint32_t height, const std::uint8_t* rgba)
{
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGBA8888);
    const std::size_t row = std::size_t{width} * 4;
    for (std::uint32_t y = 0; y < height; ++y) std::memcpy(image.scanLine(static_cast<int>(y)), rgba + y * row, row);
    return image;
}

}  // namespace

WaveformImageProvider::WaveformImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage WaveformImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested_size)
{
    (void)requested_size;  // drawn at the view's own size already
    bool ok = false;
    const std::uint64_t clip_id = id.section(QLatin1Char('/'), 0, 0).toULongLong(&ok);
    std::shared_ptr<const WaveformImage> image;
    if (ok) {
        PublishedImages& p = published();
        std::lock_guard lock(p.mutex);
        if (const auto it = p.entries.find(clip_id); it != p.entries.end()) image = it->second.image;
    }
    QImage out;
    if (image && !image->empty()) {
        out = to_qimage(image->width, image->height, image->rgba.data());
    } else {
        out = QImage(1, 1, QImage::Format_RGBA8888);
        out.fill(Qt::transparent);
    }
    if (size) *size = out.size();
    return out;
}

void publish_waveform_image(std::uint64_t clip_id)
{
    const WaveformImageStore& store = waveform_image_store();
    const std::uint64_t revision = store.revision(clip_id);
    PublishedImages& p = published();
    std::lock_guard lock(p.mutex);
    if (revision == 0)
        p.entries.erase(clip_id);
    else
        p.entries[clip_id] = {store.image(clip_id), revision};
}

QString waveform_image_source(std::uint64_t clip_id)
{
    const std::uint64_t revision = waveform_image_store().revision(clip_id);
    if (revision == 0) return {};
    return QStringLiteral("image://%1/%2/%3").arg(QLatin1String(kWaveformImageProviderId)).arg(clip_id).arg(revision);
}

}  // namespace zorvi
