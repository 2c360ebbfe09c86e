// Rendering a picture at a device pixel ratio, and keeping each one once it is drawn; pictures
// drawn ahead on the thread pool are taken from there.

#include <QThreadPool>
#include <QtMath>
#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "ui/art/drawing.h"

namespace corvanda::art {

// An image rather than a pixmap, so that it may be drawn on any thread; shown as a pixmap it has
// the same pixels, the raster engine drawing both.
QImage RenderImage(QSize logical, qreal ratio, const Painting& paint) {
    QImage image(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    return image;
}

QPixmap Render(QSize logical, qreal ratio, const Painting& paint) {
    return QPixmap::fromImage(RenderImage(logical, ratio, paint));
}

namespace {

// A window being resized asks for pictures at a new ratio with every size it passes through, so
// only the pictures of the last few ratios are kept.
constexpr std::size_t kRatiosKept = 6;
// Threads that draw ahead at once: enough for a table's pictures to be ready by its first frame,
// few enough to leave the other processors to the rest of the machine.
constexpr std::size_t kAheadThreads = 3;

using Key = std::tuple<Element, TileStyle, int, bool, qreal>;
Key KeyOf(const PictureKey& key) { return {key.element, key.style, key.value, key.turned, key.ratio}; }

// A picture to be drawn ahead. Whoever takes it first draws it: its thread, or the main thread when
// a paint asks for it before its thread has come to it, which then need not wait for the pictures
// queued before it.
struct AheadPicture {
    explicit AheadPicture(Recipe r) : recipe(std::move(r)), drawn(promise.get_future().share()) {}
    bool Take() { return !taken.exchange(true); }

    Recipe recipe;
    std::atomic<bool> taken = false;
    std::promise<QImage> promise;
    std::shared_future<QImage> drawn;
};

struct Cache {
    // std::map keeps its nodes in place, so the references handed out stay valid until their ratio
    // is let go.
    std::map<Key, QPixmap> pictures;
    // Pictures being drawn ahead, each until it is first asked for.
    std::map<Key, std::shared_ptr<AheadPicture>> ahead;
    std::deque<qreal> ratios;  // the most recently used last
    std::size_t drawnOnDemand = 0;

    void Use(qreal ratio) {
        const auto it = std::find(ratios.begin(), ratios.end(), ratio);
        if (it != ratios.end()) {
            if (it + 1 != ratios.end()) {
                ratios.erase(it);
                ratios.push_back(ratio);
            }
            return;
        }
        if (ratios.size() == kRatiosKept) {
            const qreal oldest = ratios.front();
            ratios.pop_front();
            const auto ofOldest = [oldest](const auto& entry) { return std::get<4>(entry.first) == oldest; };
            std::erase_if(pictures, ofOldest);
            std::erase_if(ahead, ofOldest);
        }
        ratios.push_back(ratio);
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The pictures of one thread's share, drawn in turn, each handed over as soon as it is done.
struct AheadJob {
    std::vector<std::shared_ptr<AheadPicture>> pictures;

    void Run() {
        for (const auto& picture : pictures) {
            if (!picture->Take()) continue;
            const Recipe& r = picture->recipe;
            picture->promise.set_value(RenderImage(r.logical, r.key.ratio, r.paint));
        }
    }
};

}  // namespace

std::size_t KeptPictures() { return TheCache().pictures.size(); }

std::size_t PicturesDrawnOnDemand() { return TheCache().drawnOnDemand; }

const QPixmap& Cached(const PictureKey& key, QSize logical, const Painting& paint) {
    Cache& cache = TheCache();
    cache.Use(key.ratio);
    const Key k = KeyOf(key);
    const auto [it, inserted] = cache.pictures.try_emplace(k);
    if (!inserted) return it->second;
    if (const auto pending = cache.ahead.find(k); pending != cache.ahead.end()) {
        AheadPicture& picture = *pending->second;
        it->second = picture.Take() ? Render(logical, key.ratio, paint) : QPixmap::fromImage(picture.drawn.get());
        cache.ahead.erase(pending);
    } else {
        it->second = Render(logical, key.ratio, paint);
        ++cache.drawnOnDemand;
    }
    return it->second;
}

void DrawAhead(const std::vector<Recipe>& recipes) {
    Cache& cache = TheCache();
    std::vector<std::shared_ptr<AheadJob>> jobs;
    std::size_t placed = 0;
    for (const Recipe& recipe : recipes) {
        cache.Use(recipe.key.ratio);
        const Key k = KeyOf(recipe.key);
        if (cache.pictures.contains(k) || cache.ahead.contains(k)) continue;
        if (jobs.size() < kAheadThreads) jobs.push_back(std::make_shared<AheadJob>());
        AheadJob& job = *jobs[placed++ % jobs.size()];
        job.pictures.push_back(std::make_shared<AheadPicture>(recipe));
        cache.ahead.emplace(k, job.pictures.back());
    }
    if (jobs.empty()) return;
    // The first job's thread starts the others, so that the caller makes one thread, not all.
    QThreadPool::globalInstance()->start([jobs] {
        for (std::size_t i = 1; i < jobs.size(); ++i) QThreadPool::globalInstance()->start([job = jobs[i]] { job->Run(); });
        jobs.front()->Run();
    });
}

}  // namespace corvanda::art
