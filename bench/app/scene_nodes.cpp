/*
 * Counts scene-graph nodes through an item planted in each visible Quick window. A timer only
 * marks those items for update. At the window's next synchronisation Qt Quick calls the item's
 * paint-node function, the place where the graph may be read, and that walks the tree and prints
 * the totals.
 */
#include "scene_nodes.hpp"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGOpacityNode>
#include <QTimer>

#include <cstdio>

namespace zorvi::bench {
namespace {

struct NodeCount {
    int nodes = 0;
    int unseen = 0;
};

void count_below(const QSGNode& node, bool unseen, NodeCount& count)
{
    for (const QSGNode* child = node.firstChild(); child; child = child->nextSibling()) {
        // Hiddenness is inherited, and the transparent node counts itself: one at opacity 0 with
        // two children adds 3 to both totals.
        const bool hidden = unseen || (child->type() == QSGNode::OpacityNodeType &&
                                       static_cast<const QSGOpacityNode*>(child)->opacity() < 0.001);
        ++count.nodes;
        if (hidden) ++count.unseen;
        count_below(*child, hidden, count);
    }
}

// An item that draws nothing: its paint-node call, made while the frame's scene graph is synchronised, reaches
// the window's root node through its own transform node.
class SceneNodeCounter final : public QQuickItem {
public:
    explicit SceneNodeCounter(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override
    {
        // Climbing from the item's own transform node reaches the root, which is itself left out
        // of the count.
        const QSGNode* root = data->transformNode;
        while (root->parent()) root = root->parent();
        NodeCount count;
        count_below(*root, false, count);
        std::fprintf(stderr, "[scene] nodes=%d unseen=%d\n", count.nodes, count.unseen);
        std::fflush(stderr);
        return old ? old : new QSGNode;
    }
};

}  // namespace

void write_scene_nodes_every(int seconds)
{
    // Parented to the application object, which must therefore exist before this call.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout,
                     [counters = QHash<QQuickWindow*, QPointer<SceneNodeCounter>>()]() mutable {
                         for (QWindow* window : QGuiApplication::topLevelWindows()) {
                             auto* quick = qobject_cast<QQuickWindow*>(window);
                             if (!quick || !quick->isVisible()) continue;
                             // The window's content item owns the counter, so the guarded pointer
                             // turns null when they go and a later window at the same address gets
                             // a new one.
                             QPointer<SceneNodeCounter>& counter = counters[quick];
                             if (!counter) counter = new SceneNodeCounter(quick->contentItem());
                             // Requests a frame, so even an idle window draws one per count.
                             counter->update();
                         }
                     });
    timer->start(seconds * 1000);
}

}  // namespace zorvi::bench
