#include "Engine/SceneFile/Timelines.h"

#include "Engine/Base/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kTimer = "timelines";

std::vector<float> valueAt(const std::vector<Track::Key>& keys, float time)
{
    const auto to = std::ranges::upper_bound(keys, time, {}, &Track::Key::time);
    if (to == keys.begin())
        return keys.front().value;
    if (to == keys.end())
        return keys.back().value;

    const Track::Key& from = *std::prev(to);
    const float elapsed = (time - from.time) / (to->time - from.time);
    const float progress = to->ease ? to->ease(elapsed) : elapsed;
    std::vector<float> value = from.value;
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] += (to->value[i] - value[i]) * progress;
    return value;
}

void show(const Timeline& timeline, float time)
{
    for (const Track& track : timeline.tracks) {
        if (Node* node = track.node)
            track.apply(*node, valueAt(track.keys, time));
    }
}

} // namespace

Timelines* Timelines::of(const Node* root)
{
    return root ? dynamic_cast<Timelines*>(root->userObject()) : nullptr;
}

void Timelines::add(Timeline timeline)
{
    _timelines.push_back(std::move(timeline));
}

void Timelines::play(std::string_view name)
{
    if (!_root)
        return;
    const Timeline* timeline = find(name);
    if (!timeline)
        return logWarning("{}: there is no timeline \"{}\"", _root->names().file, name);

    _playing = timeline - _timelines.data();
    _elapsed = 0;
    show(*timeline, 0);
    if (!_root->isScheduled(kTimer))
        _root->schedule(kTimer, 0, callback(this, &Timelines::step));
}

void Timelines::stop()
{
    _playing.reset();
    if (_root)
        _root->unschedule(kTimer);
}

std::string Timelines::playing() const
{
    return _playing ? _timelines[*_playing].name : std::string();
}

const Timeline* Timelines::find(std::string_view name) const
{
    const auto found = std::ranges::find(_timelines, name, &Timeline::name);
    return found == _timelines.end() ? nullptr : &*found;
}

void Timelines::step(float dt)
{
    const Timeline& timeline = _timelines[_playing.value()];
    _elapsed += dt;
    show(timeline, std::min(_elapsed, timeline.duration));
    if (_elapsed >= timeline.duration)
        complete();
}

void Timelines::complete()
{
    const Timeline& finished = _timelines[_playing.value()];
    const std::string name = finished.name;
    if (const Timeline* next = find(finished.next)) {
        // What is left of the frame goes to the next timeline, or a loop would stutter.
        const float excess = _elapsed - finished.duration;
        play(next->name);
        _elapsed = std::min(excess, next->duration);
        show(*next, _elapsed);
    } else {
        stop();
    }

    // Last, and on a copy: the handler may play something else or replace itself.
    if (const CompletionHandler handler = _onCompleted)
        handler(name);
}

} // namespace engine
