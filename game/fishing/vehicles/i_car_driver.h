#pragma once
// ICarDriver: whatever a vehicle takes on as its driver. The vehicle asks it to get in and out; the
// driver plays its own animations and tells the vehicle nothing back.
#include "engine/core/type_macros.h"

namespace seaside {

class Car;
class Transform;

class ICarDriver {
    SEASIDE_INTERFACE(ICarDriver)

public:
    virtual ~ICarDriver() = default;
    virtual Transform& DriverTransform() const = 0;
    virtual void GetInCar(Car& car) = 0;
    virtual void GetOutCar() = 0;
    // True from the start of getting in until the driver sits in the vehicle.
    virtual bool IsGettingIn() const = 0;
};

}  // namespace seaside
