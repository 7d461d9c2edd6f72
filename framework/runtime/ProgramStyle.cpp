/*
 * Builds the program's style as a proxy over Fusion. Only the two toolbar extension icons are
 * swapped for DeferredIcon engines, which hold the base style through a QPointer and fetch the
 * real icon on the first paint, pixmap or size query, keeping it in real_. Every other icon passes
 * straight to the proxy.
 */
#include "framework/runtime/private/ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// An icon that asks the style for the real one when it is first used.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap pixmap)
        : style_(style), pixmap_(pixmap)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Centres the real icon's image in rect when it is smaller than the rect.
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    // A clone keeps the same style and pixmap, and any real icon already fetched.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon& Real()
    {
        // The style is asked only while real_ is null, so a style that yields a null icon is asked
        // again on each use. Once the base style is destroyed the QPointer reads null and the
        // empty icon stays.
        if (real_.isNull() && style_) real_ = style_->standardIcon(pixmap_);
        return real_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap pixmap_;
    QIcon real_;
};

class ProgramStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it is built on.
    ProgramStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (pixmap == SP_ToolBarHorizontalExtensionButton ||
            pixmap == SP_ToolBarVerticalExtensionButton) {
            // Asks baseStyle(), the wrapped Fusion style, and not this proxy, whose override would
            // only hand out another deferred icon.
            return QIcon(new DeferredIcon(baseStyle(), pixmap));
        }
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
};

}  // namespace

QStyle* CreateProgramStyle()
{
    // QApplication::setStyle in RuntimeInit takes ownership of the returned style.
    return new ProgramStyle();
}
