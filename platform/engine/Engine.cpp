/*
 * Creates one engine on first use and hands out its default workspace as a shared pointer, so
 * callers asking for index 0 get the same object.
 */
#include "Engine.h"

#include "EngineError.h"
#include "Workspace.h"

namespace engine {

Engine::Engine() : m_defaultWorkspace(std::make_shared<Workspace>()) {}

Engine::~Engine() = default;

Engine& Engine::DBEngine() {
    static Engine engine;
    return engine;
}

std::shared_ptr<Workspace> Engine::Workspaces(std::int16_t index) {
    if (index != 0)
        throw runtime::RuntimeError(
            kItemNotFound, "Item not found in this collection: workspace " + std::to_string(index));
    return m_defaultWorkspace;
}

}  // namespace engine
