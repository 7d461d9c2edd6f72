/*
 * Backs Picture with a premultiplied ARGB32 QImage held behind the Pixels pointer, so the header
 * needs no Qt types. Graphics draws into its target picture's image, opening a new QPainter for
 * each call. QtSide gives the rest of the framework that image and wraps loaded QImages as
 * pictures, and OpenFilesFromApp uses it for files kept beside the executable.
 */
#include "framework/ui/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "framework/base/private/QtBridge.h"
#include "framework/ui/private/QtSide.h"

struct Picture::Pixels {
    QImage image;
};

Picture::Picture(int width, int height)
    : pixels_(std::make_unique<Pixels>(
          Pixels{QImage(width, height, QImage::Format_ARGB32_Premultiplied)})),
      graphics_(std::make_unique<Graphics>(*this))
{
    // A new QImage holds undefined pixels; filling it makes every picture start fully transparent.
    pixels_->image.fill(Qt::transparent);
}

Picture::~Picture() = default;

int Picture::Width() const
{
    return pixels_->image.width();
}

int Picture::Height() const
{
    return pixels_->image.height();
}

Graphics& Picture::GetGraphics()
{
    return *graphics_;
}

const QImage& QtSide::Image(const Picture& picture)
{
    return picture.pixels_->image;
}

std::shared_ptr<Picture> QtSide::PictureOf(const QImage& image)
{
    // Starts as a 0x0 picture whose image is then replaced, so width and height come from the
    // loaded image.
    auto picture = std::make_shared<Picture>(0, 0);
    picture->pixels_->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

std::shared_ptr<Picture> Picture::OpenFilesFromApp(const std::vector<std::string>& fileNames)
{
    if (fileNames.empty()) return nullptr;
    const QImage image(
        QDir(QCoreApplication::applicationDirPath()).filePath(ToQString(fileNames.front())));
    // A missing or undecodable file leaves a null image and so gives nullptr.
    if (image.isNull()) return nullptr;
    return QtSide::PictureOf(image);
}

void Graphics::DrawPicture(const Picture& picture, double destLeft, double destTop,
                           double destWidth, double destHeight, double sourceLeft, double sourceTop,
                           double sourceWidth, double sourceHeight)
{
    // The painter ends when it leaves scope, so the drawing is finished in the image when the call
    // returns.
    QPainter painter(&target_.pixels_->image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(destLeft, destTop, destWidth, destHeight), picture.pixels_->image,
                      QRectF(sourceLeft, sourceTop, sourceWidth, sourceHeight));
}
