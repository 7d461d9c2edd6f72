/*
 * Keeps a picture as a premultiplied ARGB image with one Graphics object bound to it, so drawing
 * through GetGraphics changes the image that Image() returns. Loaded images are converted to the
 * same format. OpenFilesFromApp reads only the first name, relative to the program's folder. It
 * gives nullptr for an empty list or an image that fails to load.
 */
#include "framework/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "framework/QtBridge.h"

Picture::Picture(int width, int height)
    : image_(std::make_unique<QImage>(width, height, QImage::Format_ARGB32_Premultiplied)),
      graphics_(std::make_unique<Graphics>(*this))
{
    // A new picture starts fully transparent rather than holding whatever the image memory
    // contained.
    image_->fill(Qt::transparent);
}

Picture::Picture(const QImage& image)
    : image_(std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))),
      graphics_(std::make_unique<Graphics>(*this))
{
}

Picture::~Picture() = default;

int Picture::Width() const
{
    return image_->width();
}

int Picture::Height() const
{
    return image_->height();
}

Graphics& Picture::GetGraphics()
{
    return *graphics_;
}

const QImage& Picture::Image() const
{
    return *image_;
}

std::shared_ptr<Picture> Picture::OpenFilesFromApp(const std::vector<std::string>& fileNames)
{
    if (fileNames.empty()) return nullptr;
    const QImage image(
        QDir(QCoreApplication::applicationDirPath()).filePath(ToQString(fileNames.front())));
    if (image.isNull()) return nullptr;
    return std::make_shared<Picture>(image);
}

void Graphics::DrawPicture(const Picture& picture, double destLeft, double destTop,
                           double destWidth, double destHeight, double sourceLeft, double sourceTop,
                           double sourceWidth, double sourceHeight)
{
    // A new painter is made for each call and ends when it leaves scope, so each draw is complete
    // on return. The source rectangle is scaled into the destination with smooth filtering.
    QPainter painter(target_.image_.get());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(destLeft, destTop, destWidth, destHeight), *picture.image_,
                      QRectF(sourceLeft, sourceTop, sourceWidth, sourceHeight));
}
