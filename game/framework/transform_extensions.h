#pragma once
// TransformExtensions: hierarchy utilities.
namespace seaside {
class Transform;
}

namespace seaside::TransformExtensions {

// Destroys every child object of parent. Inside a frame the destruction takes effect at the end
// of the frame, so the children are still there until then.
void ClearChildren(Transform& parent);

}  // namespace seaside::TransformExtensions
