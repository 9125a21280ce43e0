/*
 * Flattens the running scene into a list of visible nodes in drawing order and searches that list
 * from its end, so that of several matches the one drawn last wins. The two lookups differ only in
 * the test that they hand to the shared search. The list is built anew for each lookup, and a
 * match holds a plain node pointer, so use it before the scene changes. The text dump walks the
 * tree separately and includes hidden nodes too.
 */
#include "NodeSearch.h"

#include "Engine/Scene/Director.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace drive {
namespace {

/// Appends the visible nodes in the order in which they are drawn.
void collectVisible(Node& node, Rect clip, std::vector<Match>& found)
{
    // Returning before the children are reached hides the whole subtree, whatever the children's
    // own flags say.
    if (!node.isVisible())
        return;
    const Rect bounds = node.worldBounds();
    if (node.isClipping()) {
        // The clip is passed by value, so narrowing it here affects this node and its descendants
        // but not its siblings.
        clip = clip.intersection(bounds);
        if (clip.isEmpty())
            return;
    }

    const auto& children = node.children();
    auto child = children.begin();
    // Relies on children being sorted by z-order: negative ones go before their parent, the rest
    // after it. Orders -1, 0, 2 give -1, the parent, 0, 2.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        collectVisible(**child, clip, found);

    // A node that only groups others has no area, and counts as the point where it stands.
    if (bounds.isEmpty() && clip.contains(bounds.center()))
        found.push_back({&node, bounds});
    else if (const Rect area = clip.intersection(bounds); !area.isEmpty())
        found.push_back({&node, area});

    for (; child != children.end(); ++child)
        collectVisible(**child, clip, found);
}

std::optional<Match> findTopmost(const std::function<bool(const Match&)>& accepts)
{
    const std::vector<Match> visible = visibleNodes();
    const auto match = std::find_if(visible.rbegin(), visible.rend(), accepts);
    return match == visible.rend() ? std::nullopt : std::optional(*match);
}

/// "ccb_sc/MTeaHouse.ccbi" answers to that, to "MTeaHouse.ccbi" and to "MTeaHouse".
bool namesFile(std::string_view name, std::string_view path)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return name == path || name == file || name == file.substr(0, file.rfind('.'));
}

void describe(const Node& node, int depth, std::string& out)
{
    const Rect bounds = node.worldBounds();
    out += fmt::format("{:{}}{} at {:.0f},{:.0f} size {:.0f}x{:.0f}", "", 2 * depth, node.className(),
                       bounds.minX(), bounds.minY(), bounds.size.width, bounds.size.height);

    const std::pair<const char*, std::string> details[] = {
        {"file", node.names().file},
        {"member", node.names().member},
        {"selector", node.names().selector},
        {"text", node.shownText()},
        {"tag", node.tag() == kNoTag ? "" : std::to_string(node.tag())},
        {"modal", node.isModal() ? "true" : ""},
        {"visible", node.isVisible() ? "" : "false"},
    };
    // An empty value means there is nothing to tell, so the flags appear only when a node is modal
    // or hidden.
    for (const auto& [key, value] : details)
        if (!value.empty())
            out += fmt::format(" {}=\"{}\"", key, value);
    out += '\n';

    for (const Node* child : node.children())
        describe(*child, depth + 1, out);
}

} // namespace

std::vector<Match> visibleNodes()
{
    std::vector<Match> visible;
    if (Scene* scene = Director::shared().runningScene())
        collectVisible(*scene, {{}, Director::shared().windowSize()}, visible);
    return visible;
}

std::optional<Match> findByName(const std::string& name)
{
    // An empty name would equal the empty selector, member or text of a node that has none.
    if (name.empty())
        return std::nullopt;
    // No kind of name takes precedence: a class name on a higher node beats a selector on a lower
    // one.
    return findTopmost([&](const Match& match) {
        const NodeNames& names = match.node->names();
        return name == names.selector || name == names.member || namesFile(name, names.file) ||
               name == match.node->shownText() || name == match.node->className();
    });
}

std::optional<Match> findAt(Vec2 point)
{
    return findTopmost([&](const Match& match) { return match.visibleArea.contains(point); });
}

std::string describeScene()
{
    std::string tree;
    if (const Scene* scene = Director::shared().runningScene())
        describe(*scene, 0, tree);
    return tree;
}

} // namespace drive
