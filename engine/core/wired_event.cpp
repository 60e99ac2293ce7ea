/*
 * Runs object methods that are found by name, and moves lists of such calls between JSON, memory
 * and copied objects. A call enters through AddCall, which refuses an unknown method at once, or
 * through ReadWiredCalls, which reports a bad entry to the load context and goes on with the next.
 * InvokeCalls looks a method up the first time its call runs, caches it in the call and skips
 * whatever cannot run. ArgumentFits is the shared test behind both the load errors and the
 * skipping.
 */
#include "engine/core/wired_event.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace seaside {
namespace {

bool ArgumentFits(const MethodInfo& method, const Variant& argument) {
    switch (method.argument) {
        case ArgKind::None: return true;
        case ArgKind::Bool: return std::holds_alternative<bool>(argument);
        case ArgKind::Int: return std::holds_alternative<int>(argument);
        // An int fits a float parameter too, because ArgumentFromJson turns a JSON 2 into an int
        // and only 2.0 into a float.
        case ArgKind::Float: return std::holds_alternative<float>(argument) || std::holds_alternative<int>(argument);
        case ArgKind::String: return std::holds_alternative<std::string>(argument);
        case ArgKind::Object:
            return std::holds_alternative<Ref<Object>>(argument) || std::holds_alternative<std::monostate>(argument);
    }
    return false;
}

Variant ArgumentFromJson(const Json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    // Null, lists and objects yield std::monostate, which counts as having no fixed argument.
    return {};
}

}  // namespace

const MethodInfo* WiredEventBase::Bind(const Object& target, const std::string& method) {
    return target.GetType().FindMethod(method);
}

bool WiredEventBase::AddCall(Object* target, std::string method, Variant argument) {
    if (!target || !Bind(*target, method)) return false;
    _calls.push_back({Ref<Object>(target), std::move(method), std::move(argument), nullptr});
    return true;
}

void WiredEventBase::InvokeCalls(const Variant& eventArgument) const {
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        const WiredCall& call = _calls[i];
        Object* target = call.target.Get();
        if (!target) continue;  // a destroyed target counts as none
        if (!call.bound) call.bound = Bind(*target, call.method);
        const MethodInfo* method = call.bound;
        if (!method) continue;
        // invoke takes an untyped pointer, so the target is first cast to the type that owns the
        // method. Without a cast, or when it yields null, the call is skipped.
        void* self = method->owner->cast ? method->owner->cast(target) : nullptr;
        if (!self) continue;
        const Variant& argument = std::holds_alternative<std::monostate>(call.argument) ? eventArgument : call.argument;
        // If the event passes the int 3 and the call has no fixed argument, a String method is
        // skipped here without a log entry, while a Float method is invoked with that int.
        if (!ArgumentFits(*method, argument)) continue;
        method->invoke(self, argument);
    }
}

bool detail::ReadWiredCalls(std::vector<WiredCall>& calls, const Json& j, LoadContext& ctx, const std::string& p) {
    if (!j.is_array()) {
        ctx.Error(p, "expected list of wired calls, found " + JsonTypeName(j));
        return false;
    }
    calls.clear();
    // The full size is set before the loop because the callbacks below keep the address of their
    // element. Growing the vector later could move the elements and leave those pointers dangling.
    calls.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        const std::string cp = p + "/" + std::to_string(i);
        if (!c.is_object() || !c.contains("target") || !c.contains("method") || !c["method"].is_string()) {
            ctx.Error(cp, "expected a wired call {\"target\": <path>, \"method\": <name>, \"argument\": <value>}");
            // The blank slot stays in the list; its null target makes InvokeCalls pass over it.
            continue;
        }
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "target" && it.key() != "method" && it.key() != "argument" && it.key() != "argumentObject")
                ctx.Error(cp + "/" + it.key(), "unknown field \"" + it.key() + "\" of a wired call");
        WiredCall* call = &calls[i];
        call->method = c["method"].get<std::string>();
        if (c.contains("argument")) call->argument = ArgumentFromJson(c["argument"]);
        LoadContext* context = &ctx;
        ctx.ResolveReference(c["target"], cp + "/target", nullptr, [call, context, cp](Object* target) {
            call->target.Reset(target);
            if (!target) return;
            const MethodInfo* method = WiredEventBase::Bind(*target, call->method);
            if (!method) {
                context->Error(cp + "/method", "unknown method \"" + call->method + "\" of " + target->GetType().name);
            } else if (!std::holds_alternative<std::monostate>(call->argument) && !ArgumentFits(*method, call->argument)) {
                context->Error(cp + "/argument", "the argument does not fit the method \"" + call->method + "\"");
            }
        });
        if (c.contains("argumentObject")) {
            // A null object is stored as an empty Ref, not as std::monostate, so InvokeCalls hands
            // on that null instead of the event's argument.
            ctx.ResolveReference(c["argumentObject"], cp + "/argumentObject", nullptr,
                                 [call](Object* o) { call->argument = Ref<Object>(o); });
        }
    }
    return true;
}

Json detail::WriteWiredCalls(const std::vector<WiredCall>& calls) {
    Json out = Json::array();
    for (const WiredCall& c : calls) {
        Json call = {{"target", c.target ? Json(c.target->Name()) : Json(nullptr)}, {"method", c.method}};
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Objects get a key of their own, since a name under "argument" would be read back
                // as a plain string.
                if constexpr (std::is_same_v<V, Ref<Object>>) {
                    if (v) call["argumentObject"] = v->Name();
                } else if constexpr (!std::is_same_v<V, std::monostate>) {
                    call["argument"] = v;
                }
            },
            c.argument);
        out.push_back(std::move(call));
    }
    return out;
}

void detail::CopyWiredCalls(const std::vector<WiredCall>& source, std::vector<WiredCall>& target,
                            const CopyContext& ctx) {
    target.clear();
    for (const WiredCall& c : source) {
        // The cached method starts out null, so the copy does its own lookup on its mapped target.
        // Empty references bypass ctx.Map.
        WiredCall copy{Ref<Object>(c.target ? ctx.Map(c.target.Get()) : nullptr), c.method, c.argument, nullptr};
        if (auto* r = std::get_if<Ref<Object>>(&copy.argument)) *r = Ref<Object>(r->Get() ? ctx.Map(r->Get()) : nullptr);
        target.push_back(std::move(copy));
    }
}

}  // namespace seaside
