#include "Engine/Drawing/PicturePages.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// Each picture's edge is repeated outwards by one pixel, so that filtering at its border reads what a
/// texture of its own would give, and never a neighbour.
constexpr int kRing = 1;
/// Shelves come in multiples of this height, so that pictures of about one size share them.
constexpr int kShelfStep = 4;
constexpr int kPageSide = PicturePages::kPageSide;

Image withRing(const Image& image)
{
    Image ringed = Image::filled(image.width + 2 * kRing, image.height + 2 * kRing, {});
    for (int y = 0; y < ringed.height; ++y) {
        const int from = std::clamp(y - kRing, 0, image.height - 1);
        for (int x = 0; x < ringed.width; ++x)
            ringed.at(x, y) = image.at(std::clamp(x - kRing, 0, image.width - 1), from);
    }
    return ringed;
}

} // namespace

/// One texture of the pages, filled in shelves from the top; a shelf's places are (left, width), in order.
class PicturePage : public Ref {
public:
    struct Place {
        int shelf, x, y;
    };

    PicturePage() : _texture(Texture::create(Image::filled(kPageSide, kPageSide, {0, 0, 0, 0}))) {}

    Texture& texture() const { return *_texture; }
    bool isEmpty() const { return _pictures == 0; }

    std::optional<Place> take(int width, int height)
    {
        for (std::size_t index = 0; index < _shelves.size(); ++index) {
            Shelf& shelf = _shelves[index];
            // A shelf much taller than the picture would waste the difference.
            if (shelf.height < height || shelf.height > height + height / 4 + kShelfStep)
                continue;
            if (const auto x = shelf.gapFor(width))
                return occupy(index, *x, width);
        }
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (top + shelfHeight > kPageSide)
            return std::nullopt;
        _shelves.push_back({top, shelfHeight, {}});
        return occupy(_shelves.size() - 1, 0, width);
    }

    void give(int shelf, int x)
    {
        auto& places = _shelves[shelf].places;
        places.erase(
            std::find_if(places.begin(), places.end(), [x](const auto& place) { return place.first == x; }));
        --_pictures;
        // The room below the last shelf in use takes pictures of any height again.
        while (!_shelves.empty() && _shelves.back().places.empty())
            _shelves.pop_back();
    }

private:
    struct Shelf {
        int top, height;
        std::vector<std::pair<int, int>> places;

        std::optional<int> gapFor(int width) const
        {
            int free = 0;
            for (const auto& [x, taken] : places) {
                if (x - free >= width)
                    return free;
                free = x + taken;
            }
            return kPageSide - free >= width ? std::optional(free) : std::nullopt;
        }
    };

    Place occupy(std::size_t index, int x, int width)
    {
        auto& places = _shelves[index].places;
        places.insert(std::upper_bound(places.begin(), places.end(), std::pair(x, width)), {x, width});
        ++_pictures;
        return {int(index), x, _shelves[index].top};
    }

    RefPtr<Texture> _texture;
    std::vector<Shelf> _shelves;
    int _pictures = 0;
};

namespace {

/// Gives its place back to the page when it dies.
class PageFrame : public SpriteFrame {
public:
    PageFrame(PicturePage& page, const Rect& rect, int shelf, int x)
        : SpriteFrame(page.texture(), rect), _page(&page), _shelf(shelf), _x(x)
    {
    }
    ~PageFrame() override { _page->give(_shelf, _x); }

private:
    RefPtr<PicturePage> _page;
    int _shelf, _x;
};

} // namespace

PicturePages::PicturePages() = default;
PicturePages::~PicturePages() = default;

SpriteFrame* PicturePages::add(const Image& image)
{
    if (!fits(image.width, image.height) || image.pixels.empty())
        return nullptr;
    const int width = image.width + 2 * kRing, height = image.height + 2 * kRing;
    std::optional<PicturePage::Place> place;
    PicturePage* page = nullptr;
    for (const RefPtr<PicturePage>& each : _pages)
        if ((place = each->take(width, height))) {
            page = each;
            break;
        }
    if (!page) {
        page = _pages.emplace_back(make<PicturePage>());
        place = page->take(width, height);
    }
    page->texture().update(place->x, place->y, withRing(image));
    const Rect rect{{float(place->x + kRing), float(place->y + kRing)},
                    {float(image.width), float(image.height)}};
    return make<PageFrame>(*page, rect, place->shelf, place->x);
}

void PicturePages::dropEmptyPages()
{
    std::erase_if(_pages, [](const RefPtr<PicturePage>& page) { return page->isEmpty(); });
}

} // namespace engine
