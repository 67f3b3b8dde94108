#pragma once

/** The first half of a collection: finds the objects that nothing keeps alive, and leaves them as unreachable. */
void FindUnreachableObjects();

/** Finds the unreachable objects and destroys them. */
void CollectGarbage();
