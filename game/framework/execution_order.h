#pragma once
// Creation orders: lower numbers run their lifecycle steps first; ordinary components use 0.
// The persistence chain starts before anything that reads saved data.
namespace seaside::ExecutionOrder {

inline constexpr int InternalSaveHandler = -220;
inline constexpr int SaveManager = -210;
inline constexpr int GlobalObjectPool = -210;
inline constexpr int PlayableManager = -210;
inline constexpr int SceneObjectsDataLoader = -201;
inline constexpr int Singleton = -200;

}  // namespace seaside::ExecutionOrder
