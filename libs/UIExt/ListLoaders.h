#pragma once

namespace engine {
class LoaderLibrary;
}

/// Lets scene files name the lists, the pager and the drag-and-drop menu and item by their class names.
void registerListLoaders(engine::LoaderLibrary& library);
