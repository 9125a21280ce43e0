#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The keyframes of one property of one node.
struct Track {
    struct Key {
        float time = 0;
        std::vector<float> value;
        /// Shapes the way from the key before to this one.
        float (*ease)(float) = nullptr;
    };

    WeakPtr<Node> node;
    std::function<void(Node&, const std::vector<float>&)> apply;
    /// At least one, in order of time.
    std::vector<Key> keys;
};

struct Timeline {
    std::string name;
    float duration = 0;
    /// What plays when this one ends; its own name makes a loop.
    std::string next;
    std::vector<Track> tracks;
};

/// The named animations of one scene file. One plays at a time, while the file's root is running.
class Timelines : public Ref {
public:
    using CompletionHandler = std::function<void(const std::string& name)>;

    /// The timelines of a file's root or of a template's node, which holds them as its user object.
    static Timelines* of(const Node* root);

    explicit Timelines(Node& root) : _root(&root) {}

    void add(Timeline timeline);
    bool has(std::string_view name) const { return find(name); }
    /// Shows the first moment at once. A timeline that is cut short does not complete.
    void play(std::string_view name);
    void stop();
    /// The name of the timeline that is playing; empty when none is.
    std::string playing() const;
    void setCompletionHandler(CompletionHandler handler) { _onCompleted = std::move(handler); }

private:
    const Timeline* find(std::string_view name) const;
    void step(float dt);
    void complete();

    WeakPtr<Node> _root;
    std::vector<Timeline> _timelines;
    std::optional<std::size_t> _playing;
    float _elapsed = 0;
    CompletionHandler _onCompleted;
};

} // namespace engine
