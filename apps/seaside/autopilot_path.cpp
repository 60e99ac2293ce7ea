#include "apps/seaside/autopilot_path.h"

#include <algorithm>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace seaside::app {
namespace {

// Areas are kept off between these heights (the level's land lies at y = 0).
constexpr float KeepOffBottom = -1.0f;
constexpr float KeepOffTop = 2.0f;
// A solid box whose top stays below this is ground to walk on, not something in the way.
constexpr float GroundTop = 0.1f;
constexpr std::uint64_t NoMask = ~std::uint64_t{0};

// The world's mesh leaves solid colliders out (its agents are steered round them by the crowd);
// the player's body is stopped by them, so its paths go round every solid box above the ground.
void AddSolidBoxes(NavMeshSources& sources) {
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
        if (box->IsTrigger() || !box->Enabled() || !box->GetGameObject().ActiveInHierarchy()) continue;
        Vector3 corners[8];
        BoxCorners(box->GetTransform(), box->Center(), box->Size(), corners);
        float top = corners[0].y;
        for (const Vector3& c : corners) top = std::max(top, c.y);
        if (top > GroundTop) sources.AddObstacle(corners);
    }
}

// FNV-1a over the bytes of a few arrays of plain values.
struct Fnv {
    std::uint64_t hash = 1469598103934665603ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void AddAll(const std::vector<T>& values) {
        Add(values.data(), values.size() * sizeof(T));
    }
};

std::uint64_t HashOf(const NavMeshSources& sources, const NavMeshBuildSettings& settings) {
    Fnv fnv;
    fnv.Add(&settings, sizeof settings);
    fnv.AddAll(sources.vertices);
    fnv.AddAll(sources.triangles);
    for (const NavMeshSources::Obstacle& o : sources.obstacles) {
        fnv.AddAll(o.footprint);
        fnv.Add(&o.minY, sizeof o.minY);
        fnv.Add(&o.maxY, sizeof o.maxY);
    }
    return fnv.hash;
}

// An area grown by the agent's radius, so paths keep that clearance from it as from an obstacle.
NavMeshSources::Area MarkedArea(const KeepOffArea& area, unsigned char id, float radius) {
    const Vector2 c = area.centre, h = area.halfSize + Vector2{radius, radius};
    NavMeshSources::Area marked;
    marked.volume.footprint = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    marked.volume.minY = KeepOffBottom;
    marked.volume.maxY = KeepOffTop;
    marked.id = id;
    return marked;
}

// Whether two areas, each grown by the radius, share ground.
bool Overlap(const KeepOffArea& a, const KeepOffArea& b, float radius) {
    const Vector2 d = glm::abs(a.centre - b.centre), reach = a.halfSize + b.halfSize + Vector2{2 * radius, 2 * radius};
    return d.x < reach.x && d.y < reach.y;
}

}  // namespace

AutopilotPaths::AutopilotPaths() = default;
AutopilotPaths::~AutopilotPaths() = default;

// Bit id for every area kept off, or NoMask when one is not marked or a later-marked area (which
// wins where they overlap) covers part of it.
std::uint64_t AutopilotPaths::ExcludedMask(const std::vector<KeepOffArea>& keepOff, float radius) const {
    std::uint64_t mask = 0;
    for (const KeepOffArea& area : keepOff) {
        const auto found = std::find(_marked.begin(), _marked.end(), area);
        if (found == _marked.end()) return NoMask;
        for (auto later = found + 1; later != _marked.end(); ++later)
            if (Overlap(*later, area, radius) && std::find(keepOff.begin(), keepOff.end(), *later) == keepOff.end())
                return NoMask;
        mask |= std::uint64_t{1} << (found - _marked.begin() + 1);
    }
    return mask;
}

bool AutopilotPaths::Rebuild(const NavMeshBuildSettings& settings, const std::vector<KeepOffArea>& keepOff) {
    GatherNavMeshSources(_sources);
    AddSolidBoxes(_sources);
    const std::uint64_t hash = HashOf(_sources, settings);
    const float radius = settings.agentRadius;
    std::uint64_t mask = ExcludedMask(keepOff, radius);
    if (hash != _sourcesHash || mask == NoMask || !_query.HasMesh()) {
        // Areas marked before stay marked (they are likely asked for again) unless they overlap one
        // kept off now, which is marked after them.
        std::erase_if(_marked, [&](const KeepOffArea& old) {
            return std::any_of(keepOff.begin(), keepOff.end(),
                               [&](const KeepOffArea& area) { return Overlap(old, area, radius); });
        });
        _marked.insert(_marked.end(), keepOff.begin(), keepOff.end());
        if (_marked.size() > NavMeshSources::MaxAreaId)
            _marked.erase(_marked.begin(), _marked.end() - NavMeshSources::MaxAreaId);
        _sourcesHash = hash;
        if (!Build(settings)) return false;
        mask = ExcludedMask(keepOff, radius);
    }
    _query.ExcludeAreas(mask == NoMask ? 0 : mask);
    return true;
}

bool AutopilotPaths::Build(const NavMeshBuildSettings& settings) {
    ++_builds;
    for (std::size_t i = 0; i < _marked.size(); ++i)
        _sources.areas.push_back(MarkedArea(_marked[i], static_cast<unsigned char>(i + 1), settings.agentRadius));
    std::string error;
    return _query.Reset(_builder.Build(_sources, settings, error));
}

bool AutopilotPaths::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    return _query.FindPath(from, to, corners);
}

}  // namespace seaside::app
