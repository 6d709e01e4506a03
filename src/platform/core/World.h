#pragma once
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace pf {

class Component;
class World;

/// Frame time. Inside physics-step handlers `delta()` is the step.
struct Time {
    double time = 0;     ///< Seconds of game time since launch.
    float deltaTime = 0; ///< This frame's seconds, at most `maxDelta`.
    float fixedDeltaTime = 0.02f;
    float maxDelta = 0.1f;
    double fixedTime = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    float fixedAlpha = 1; ///< How far drawing is between the last two physics steps.
    float delta() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

/// The window or screen in pixels, and the part of it the game's view fills (bars at the sides when
/// the window is wider than the view may be).
struct Screen {
    int width = 432, height = 936;
    int viewX = 0, viewY = 0, viewWidth = 432, viewHeight = 936; ///< From the top left.
    float density = 1;                                           ///< Pixels per canvas unit across the view.
};

/// A subtree with its own camera, canvas and physics that can stand still as a whole.
class Stage {
public:
    Stage(World& world, std::string name, Object* root) : name(std::move(name)), root(root), world_(&world) {}
    std::string name;
    Object* root;    ///< Null for the scene's own stage, which holds everything outside the others.
    double time = 0; ///< Seconds this stage has run.
    bool suspended() const { return suspended_; }
    void SetSuspended(bool suspended);
    bool everRan() const { return everRan_; }
    World& world() const { return *world_; }

private:
    friend class World;
    World* world_;
    bool suspended_ = false;
    bool everRan_ = false;
};

/// An engine service that takes part in the frame: physics, animation, drawing, input.
class System {
public:
    virtual ~System() = default;
    virtual void OnInput(World&) {}
    virtual void OnFixedStep(World&, float /*step*/) {}
    virtual void OnAnimate(World&, float /*dt*/) {}
    virtual void OnEndOfFrame(World&) {}
    virtual void OnStageSuspended(Stage&, bool /*suspended*/) {}
    virtual void OnSceneUnloaded(World&) {}
};

/// What starts a load of a named scene and tells when it is in place.
struct SceneLoad {
    std::string name;
    bool done = false;
};

/// The objects of the running scene, the frame loop and the services of the application.
class World {
public:
    World(Clock& clock, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- services
    Time time;
    Screen screen;
    Log log;
    Random random;
    Clock& clock() const { return *clock_; }
    /// Where the game keeps its files.
    std::filesystem::path dataFolder;

    template <class T> T& AddSystem(std::unique_ptr<T> system) {
        T& s = *system;
        systemsByType_[typeid(T)] = system.get();
        systems_.push_back(std::move(system));
        return s;
    }
    template <class T> T* system() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- objects
    /// A new object at the end of `parent`'s children, or at the root.
    Object& Create(std::string name, Object* parent = nullptr);
    /// Destroys the object and its subtree at the end of the frame (or after `delay` seconds of its stage).
    void Destroy(Object* object, float delay = 0);
    void Destroy(Component* component);

    /// Builds objects as one piece: Awake and OnEnable wait until `build` has returned, so that the
    /// references set inside are in place when the components wake.
    void Build(const std::function<void()>& build);

    // --- templates and scenes
    using Builder = std::function<Object&(World&, Object* parent)>;
    void RegisterTemplate(const std::string& name, Builder builder);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
    /// Creates a template's object tree named like the template.
    Object* Instantiate(const std::string& name, Vec3 position, float rotation = 0, Object* parent = nullptr);
    void RegisterScene(const std::string& name, std::function<void(World&)> builder);
    /// Replaces the running scene at the end of this frame.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    void LoadScene(const std::string& name);

    /// Every template's name, in order.
    std::vector<std::string> TemplateNames() const;
    /// Logs an error for each reference a component under `root` (or anywhere, when null) needs and lacks,
    /// naming the component, its object and the field; answers how many. A scene load and an
    /// instantiation check what they built before it wakes.
    std::size_t CheckNeeds(const Object* root = nullptr);

    // --- stages
    Stage& sceneStage() { return *stages_.front(); }
    Stage& CreateStage(std::string name, Object& root);
    const std::vector<std::unique_ptr<Stage>>& stages() const { return stages_; }

    // --- lookups: active objects in running stages, in creation order
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    Object* FindByName(std::string_view name) const;
    template <class T> T* FindComponent() const { return FindComponentIn<T>(false); }
    // --- the same lookups over every stage, suspended ones too: for what must reach the loop not in front
    std::vector<Object*> FindAllWithTagIncludingSuspended(std::string_view tag) const;
    Object* FindByNameIncludingSuspended(std::string_view name) const;
    template <class T> T* FindComponentIncludingSuspended() const { return FindComponentIn<T>(true); }
    const std::vector<Object*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // --- the frame
    /// One frame of `dt` seconds (at most `time.maxDelta`).
    void Frame(float dt);
    /// The application went to the background (true) or came back.
    void Pause(bool paused);
    void Quit();
    bool quitting() const { return quitting_; }

    // --- routines
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopRoutinesOf(const Component& owner);
    bool RoutineRunning(RoutineHandle handle) const;
    std::size_t routineCount() const { return routines_.size(); }

private:
    friend class Object;
    friend class Component;
    friend class Stage;
    friend std::int64_t detail::CurrentFrame(const Routine::promise_type&);
    friend double detail::StageTime(const Routine::promise_type&);

    struct RoutineEntry {
        std::uint64_t id;
        Ref<Component> owner;
        Routine::Handle top;
        bool running = false;
        bool stopRequested = false;
    };

    bool Runs(const Component& c) const;
    bool LookupVisible(const Object& o, bool includingSuspended = false) const;
    std::vector<Object*> FindAllWithTagIn(std::string_view tag, bool includingSuspended) const;
    Object* FindByNameIn(std::string_view name, bool includingSuspended) const;
    template <class T> T* FindComponentIn(bool includingSuspended) const {
        for (auto* c : components_)
            if (c && LookupVisible(c->object(), includingSuspended))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    void WakeComponent(Component& c);
    void ActivityChanged(Object& o);
    void ForEachRunning(const std::function<void(Component&)>& call);
    void RunStarts();
    void RunRoutines(Routine::Wait phase);
    bool Resume(RoutineEntry& entry);
    void DestroyPending();
    void DestroyNow(Object* object);
    /// Takes a component out of the lists at once; the holes close at the next compaction.
    void Unlist(Component& component);
    static void Compact(std::vector<Component*>& list, std::size_t Component::*slot);
    void UnloadScene();
    void IndexTag(Object& o, const std::string& oldTag);

    Clock* clock_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Component*> components_; ///< Creation order; holes are compacted once a frame.
    std::vector<Component*> framed_;     ///< Those of them with frame handlers, likewise.
    std::uint64_t nextOrder_ = 1;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> pendingWake_;
    int building_ = 0;
    std::vector<std::pair<Ref<Object>, double>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::unordered_map<std::string, std::vector<Object*>> tagIndex_;

    std::vector<std::unique_ptr<Stage>> stages_;
    std::map<std::string, Builder> templates_;
    std::map<std::string, std::function<void(World&)>> scenes_;
    std::string sceneName_;
    std::shared_ptr<SceneLoad> pendingLoad_;

    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    bool quitting_ = false;
};

} // namespace pf
