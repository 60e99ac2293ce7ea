/*
 * Registers the fields of the camera and pointer records and of the target data that nests them,
 * each under its own name.
 */
#include "game/guidance/attention/attention_target_data.h"

namespace seaside {

SEASIDE_REGISTER(AttentionCameraSettings) {
    // The declared range for the showing time is 0 to 3600 seconds, so zero is within it.
    t.Field("TargetTransform", &AttentionCameraSettings::TargetTransform)
        .Field("FollowOffset", &AttentionCameraSettings::FollowOffset)
        .Field("TrackedObjectOffset", &AttentionCameraSettings::TrackedObjectOffset)
        .Field("AttentionTime", &AttentionCameraSettings::AttentionTime, FieldRange{0, 3600});
}

SEASIDE_REGISTER(AttentionPointerSettings) {
    t.Field("TargetTransform", &AttentionPointerSettings::TargetTransform)
        .Field("PointerOffset", &AttentionPointerSettings::PointerOffset)
        .Field("Pointer", &AttentionPointerSettings::Pointer)
        .Field("Follow", &AttentionPointerSettings::Follow);
}

SEASIDE_REGISTER(AttentionTargetData) {
    // Each Has flag is a field apart from its settings, so switching a part off leaves its record
    // filled in.
    t.Field("HasCameraAttention", &AttentionTargetData::HasCameraAttention)
        .Field("CameraSettings", &AttentionTargetData::CameraSettings)
        .Field("HasPointerAttention", &AttentionTargetData::HasPointerAttention)
        .Field("PointerSettings", &AttentionTargetData::PointerSettings);
}

}  // namespace seaside
