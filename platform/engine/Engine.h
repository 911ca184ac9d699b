#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Workspace;

// The process-wide engine object. Created at its first use and kept until the
// process ends; all callers share it and its default workspace.
class Engine {
public:
    static Engine& DBEngine();

    // Item 0 is the default workspace; any other index raises 3265.
    std::shared_ptr<Workspace> Workspaces(std::int16_t index);

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

private:
    Engine();
    ~Engine();

    std::shared_ptr<Workspace> m_defaultWorkspace;
};

}  // namespace engine
