/*
 * Hides the given nodes, renders the running scene at the visible size, saves it and shows the
 * nodes again.
 */
#include "frame/photo.h"

#include <utility>

#include "app/constants.h"
#include "engine/scene/director.h"
#include "engine/scene/render_texture.h"

namespace cindrovale {

void savePhoto(std::initializer_list<Node*> leftOut) {
    std::vector<Node*> hidden;
    for (Node* node : leftOut) {
        // A node that was hidden already is not noted, so it stays hidden afterwards.
        if (std::exchange(node->visible, false)) hidden.push_back(node);
    }
    RenderTexture photo(director().visibleSize());
    photo.capture({director().runningScene()});
    photo.saveToFile(photoFile);
    for (Node* node : hidden) node->visible = true;
}

}  // namespace cindrovale
