#pragma once
// A picture in memory, with an alpha channel, and its drawing surface.
#include <memory>
#include <string>
#include <vector>

class Graphics;

class Picture {
public:
    // A transparent picture of width x height pixels.
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    Graphics& GetGraphics();

    // The picture made from an image file supplied with the application (kept
    // beside the executable), or nullptr when it is missing or unreadable.
    // Only the first name of the list is used.
    static std::shared_ptr<Picture> OpenFilesFromApp(const std::vector<std::string>& fileNames);

private:
    friend class Graphics;
    friend struct QtSide;
    struct Pixels;
    std::unique_ptr<Pixels> pixels_;
    std::unique_ptr<Graphics> graphics_;
};

class Graphics {
public:
    explicit Graphics(Picture& target) : target_(target) {}
    // Draws the source rectangle of picture, scaled on each axis on its own,
    // into the destination rectangle of this surface.
    void DrawPicture(const Picture& picture, double destLeft, double destTop, double destWidth,
                     double destHeight, double sourceLeft, double sourceTop, double sourceWidth,
                     double sourceHeight);

private:
    Picture& target_;
};
