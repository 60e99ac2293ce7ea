/*
 * Runs conversions one at a time: Update decides when to start, and the Convert routine carries
 * one product from the input stack over the trade point to the giver, calling the presentation
 * hooks on the way. _trading is the lock between them, and _product and _conversion let
 * StopConversion undo a run that is cut off.
 */
#include "game/stations/processing_station.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/time/time.h"
#include "game/framework/gameplay_events.h"
#include "game/stations/station_giver.h"
#include "game/stations/station_receiver.h"

namespace seaside {

void ProcessingStation::Start() {
    _trading = false;
    if (StationReceiver* receiver = _receiver.Get(); receiver && receiver->Stack()) {
        receiver->Stack()->OnObjectReceiveComplete.Subscribe(this, &ProcessingStation::ResetDelay);
        // Remembered separately so that Unsubscribe reaches this stack even if SetSides has
        // changed the receiver since.
        _subscribedStack = receiver->Stack();
    }
    if (FishType* output = OutputType(); output && GetGameObject().ActiveSelf()) output->SetIsUnlocked(true);
}

void ProcessingStation::Update() {
    if (FishType* output = OutputType(); output && GetGameObject().ActiveSelf()) output->SetIsUnlocked(true);
    StationReceiver* receiver = _receiver.Get();
    const FishStack_Multi* input = receiver ? receiver->Stack() : nullptr;
    // Leaving here also freezes the delay timer, which counts only while there is input.
    if (!input || !input->HasObject()) return;
    _delayTimer += Time::DeltaTime();
    const StationGiver* giver = _giver.Get();
    const FishStack_Multi* output = giver ? giver->Stack() : nullptr;
    // With a capacity of 10, a conversion starts at 9 finished objects and brings them to 10; the
    // next waits until one is taken.
    if (_delayTimer >= _delay && !_trading && output && output->ObjectCount() < _tradedCapacity)
        _conversion = StartRoutine(Convert());
}

void ProcessingStation::SetSides(StationReceiver* receiver, StationGiver* giver) {
    _receiver = receiver;
    _giver = giver;
}

void ProcessingStation::OnDisable() { StopConversion(); }

void ProcessingStation::OnDestroy() { Unsubscribe(); }

void ProcessingStation::Unsubscribe() {
    if (FishStack_Multi* stack = _subscribedStack.Get())
        stack->OnObjectReceiveComplete.Unsubscribe(this, &ProcessingStation::ResetDelay);
    _subscribedStack = {};
}

void ProcessingStation::ResetDelay(FishObject*) { _delayTimer = 0.0f; }

Routine ProcessingStation::Convert() {
    _trading = true;
    StationReceiver* receiver = _receiver.Get();
    FishObject* taken = receiver ? receiver->GetProduct() : nullptr;
    if (!taken) {
        _trading = false;
        co_return;
    }
    _product = taken;
    // The move below is in local space, so its zero target is the trade point only under this
    // parent. FishStacksSaveHandler also finds the product as a child of this point.
    if (Transform* point = _tradePoint.Get()) taken->Reparent(point);
    ProductMoving(*taken);
    const Sequence move = _settings.CreateLocalMoveSequence(taken->GetTransform(), Vector3(0.0f), Vector3(0.0f));
    taken->BeginAnimation(move, {});
    co_await WaitFor(move);

    // Read again after each wait, since the object may have gone in the meantime.
    FishObject* product = _product.Get();
    if (!product) {
        _trading = false;
        co_return;
    }
    ProductArrived(*product);
    co_await WaitForSeconds(_duration);

    product = _product.Get();
    if (product) {
        // Done before the handover because a derived station may have hidden the product, as
        // CannedFishMaker does.
        ProcessingDone(*product);
        product->SetType(OutputType());
        if (const FishType* made = OutputType()) made->AwardExperience();
        if (StationGiver* giver = _giver.Get()) giver->ReceiveProduct(product);
        GameplayEvents::Current().ProductMade.Raise(GetGameObject().Name());
    }
    _product = {};
    _conversion = {};
    _trading = false;
}

void ProcessingStation::StopConversion() {
    if (!_trading) return;
    // Stopped first, so the routine cannot resume with a product that is going back to the input.
    StopRoutine(_conversion);
    _conversion = {};
    ConversionStopped();
    if (FishObject* product = _product.Get()) {
        // ConversionStopped does not get the product, so one hidden on arrival is shown again
        // here. Its kind is still the raw one, because SetType runs only after the last wait.
        product->GetGameObject().SetActive(true);
        StationReceiver* receiver = _receiver.Get();
        if (FishStack_Multi* input = receiver ? receiver->Stack() : nullptr) input->ReceiveObject(product);
    }
    _product = {};
    _trading = false;
    // After being enabled again the station waits the full _delay before it retries.
    _delayTimer = 0.0f;
}

SEASIDE_REGISTER(ProcessingStation) {
    t.Field("_settings", &ProcessingStation::_settings)
        .Field("_receiveType", &ProcessingStation::_receiveType)
        .Field("_receiver", &ProcessingStation::_receiver)
        .Field("_giver", &ProcessingStation::_giver)
        .Field("_tradePoint", &ProcessingStation::_tradePoint)
        .Field("_assistantPointGiver", &ProcessingStation::_assistantPointGiver)
        .Field("_assistantPointReceiver", &ProcessingStation::_assistantPointReceiver)
        .Field("_regularCapacity", &ProcessingStation::_regularCapacity)
        .Field("_tradedCapacity", &ProcessingStation::_tradedCapacity)
        .Field("_duration", &ProcessingStation::_duration)
        .Field("_delay", &ProcessingStation::_delay);
}

}  // namespace seaside
