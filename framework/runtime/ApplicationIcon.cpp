#include "framework/runtime/private/ApplicationIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>
#include <cstring>

namespace {

constexpr qsizetype kDirectoryHeader = 6;
constexpr qsizetype kDirectoryEntry = 16;
constexpr qsizetype kBitmapHeader = 40;

// A 32-bit image of the file: a bitmap header, then rows of blue, green,
// red and alpha from the bottom up (the 1-bit mask after them is not
// needed). A null image for any other kind.
QImage BitmapImage(const QByteArray& file, qsizetype offset, qsizetype length)
{
    if (offset < 0 || length < kBitmapHeader || offset + length > file.size()) return {};
    const char* data = file.constData() + offset;
    const auto headerSize = qFromLittleEndian<quint32>(data);
    const auto width = qFromLittleEndian<qint32>(data + 4);
    const auto height = qFromLittleEndian<qint32>(data + 8) / 2;  // the mask's rows too
    const auto bitCount = qFromLittleEndian<quint16>(data + 14);
    const auto compression = qFromLittleEndian<quint32>(data + 16);
    if (headerSize != kBitmapHeader || bitCount != 32 || compression != 0 || width <= 0 ||
        width > 256 || height <= 0 || height > 256) {
        return {};
    }
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (kBitmapHeader + rowBytes * height > length) return {};
    // On a little-endian machine these bytes are QImage's ARGB32 pixels.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int row = 0; row < height; ++row) {
        const char* source = data + kBitmapHeader + rowBytes * row;
        std::memcpy(image.scanLine(height - 1 - row), source, static_cast<std::size_t>(rowBytes));
    }
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) image = image.rgbSwapped();
    return image;
}

}  // namespace

QIcon ApplicationIcon(const QString& icoPath)
{
    QFile ico(icoPath);
    if (!ico.open(QIODevice::ReadOnly)) return {};
    const QByteArray file = ico.readAll();
    if (file.size() < kDirectoryHeader) return {};
    const auto count = qFromLittleEndian<quint16>(file.constData() + 4);
    QIcon icon;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = kDirectoryHeader + kDirectoryEntry * i;
        if (entry + kDirectoryEntry > file.size()) break;
        const char* fields = file.constData() + entry;
        const QImage image = BitmapImage(file, qFromLittleEndian<quint32>(fields + 12),
                                         qFromLittleEndian<quint32>(fields + 8));
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
