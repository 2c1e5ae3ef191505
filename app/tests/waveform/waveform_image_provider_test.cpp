// The waveform image provider: the images the markup shows, by clip and revision.
#include "waveform/waveform_image_provider.hpp"
#include "waveform/waveform.hpp"

#include "support/qt_app.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

// Each step changes the store, publishes the clip, then asks the provider by id, as the markup
// does.
TEST(WaveformImageProvider, ServesThePublishedImageByClipAndRevision)
{
    test::qt_app();
    WaveformImages images;
    WaveformImageProvider provider(images.published);
    EXPECT_TRUE(waveform_image_source(images, 42).isEmpty());
    QSize size;
    // A clip without an image gets one transparent pixel, not a null image, so the pixel read
    // below is valid.
    QImage none = provider.requestImage(QStringLiteral("42/0"), &size, {});
    EXPECT_EQ(size, QSize(1, 1));
    EXPECT_EQ(qAlpha(none.pixel(0, 0)), 0);

    // Two pixels: dark waveform colour, then transparent.
    images.store.put(42, WaveformImage{2, 1, {10, 10, 10, 255, 0, 0, 0, 0}});
    publish_waveform_image(images, 42);
    const QString first = waveform_image_source(images, 42);
    EXPECT_TRUE(first.startsWith(QStringLiteral("image://waveform/42/")));
    // Qt strips the scheme and provider name before it calls requestImage, so the test does the
    // same and passes only "42/<revision>".
    const QImage image = provider.requestImage(first.mid(QStringLiteral("image://waveform/").size()), &size, {});
    EXPECT_EQ(size, QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 10, 10, 255));
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0);

    images.store.put(42, WaveformImage{3, 1, std::vector<std::uint8_t>(12, 255)});
    publish_waveform_image(images, 42);
    EXPECT_NE(waveform_image_source(images, 42), first);  // a new revision: the markup reloads
    // The same id gives 3 x 1 here and 1 x 1 after the removal: the answer follows what is
    // published now, and the revision serves to change the URL.
    provider.requestImage(QStringLiteral("42/9"), &size, {});
    EXPECT_EQ(size, QSize(3, 1));

    images.store.remove(42);
    publish_waveform_image(images, 42);
    provider.requestImage(QStringLiteral("42/9"), &size, {});
    EXPECT_EQ(size, QSize(1, 1));
    // An id that holds no clip number falls back to the same single pixel.
    provider.requestImage(QStringLiteral("not-a-clip"), &size, {});
    EXPECT_EQ(size, QSize(1, 1));
}

}  // namespace
}  // namespace zorvi
