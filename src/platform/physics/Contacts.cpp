/*
 * Compares what a listening body touches after a step with the list kept from earlier steps, and
 * reports the differences. FindContacts reads the present touches from Bullet's manifolds, and
 * UpdateContacts brings body.Contacts in line with them, queueing a notice for each change.
 * RaiseCollisionNotices raises the queue only after the walk over the simulated bodies has ended.
 */
#include "platform/physics/Contacts.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/BulletBody.h"

namespace redoubt {
namespace {

using Contacts = std::vector<BulletBody::Contact>;

struct Notice {
    Ref<Rigidbody> Listener;
    BulletBody::Contact What;
    bool Entered;
};

bool Holds(const Contacts& contacts, const Collider* other) {
    return std::ranges::any_of(contacts, [&](const auto& contact) { return contact.Other.Get() == other; });
}

Contacts FindContacts(const BulletBody& body, btDispatcher& dispatcher) {
    Contacts contacts;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const bool isFirst = manifold.getBody0() == body.Body.get();
        // Bullet can keep a manifold while only the bounds of two bodies overlap, so one without
        // points is no touch.
        if (manifold.getNumContacts() == 0 || (!isFirst && manifold.getBody1() != body.Body.get())) continue;
        const BulletBody& other = BulletBody::Of(isFirst ? *manifold.getBody1() : *manifold.getBody0());
        if (Holds(contacts, &other.Shape)) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // Bullet's normal points from body 1 to body 0. That is already away from the other when
        // this body is body 0, and is flipped otherwise.
        const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (isFirst ? 1.0f : -1.0f);
        contacts.push_back({&other.Shape, {nullptr, other.Layer, FromBullet(point.getPositionWorldOnB()), normal}});
    }
    return contacts;
}

void UpdateContacts(BulletBody& body, btDispatcher& dispatcher, std::vector<Notice>& notices) {
    const Contacts now = FindContacts(body, dispatcher);
    std::erase_if(body.Contacts, [&](const auto& contact) {
        // A destroyed collider reads as null, which matches nothing in `now`, so its contact ends
        // here too.
        if (Holds(now, contact.Other.Get())) return false;
        notices.push_back({body.Driver, contact, false});
        return true;
    });
    for (const auto& contact : now) {
        // A lasting contact keeps the point and normal of its first step, and its exit notice
        // carries those.
        if (Holds(body.Contacts, contact.Other.Get())) continue;
        notices.push_back({body.Driver, contact, true});
        body.Contacts.push_back(contact);
    }
}

} // namespace

void RaiseCollisionNotices(BulletWorld& bullet) {
    // Gathered first, since a listener may switch colliders on and off.
    std::vector<Notice> notices;
    for (BulletBody* body : bullet.Simulated)
        if (body->Driver->CollisionEntered.IsConnected() || body->Driver->CollisionExited.IsConnected())
            UpdateContacts(*body, bullet.Dispatcher, notices);

    for (const Notice& notice : notices) {
        // An earlier notice may have led to this listener's destruction.
        if (!notice.Listener) continue;
        Collision collision = notice.What.First;
        collision.Other = notice.What.Other.Get();
        const auto& signal = notice.Entered ? notice.Listener->CollisionEntered : notice.Listener->CollisionExited;
        Log::Guard("a collision notice", [&] { signal(collision); });
    }
}

} // namespace redoubt
