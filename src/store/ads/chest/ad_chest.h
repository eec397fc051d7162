#pragma once

namespace redoubt::AdChest {

/// How many rewarded advertisements have been watched since the chest was last opened, and how many open it.
int Watched();
int Needed();
bool IsClaimable();

/// Neither holds while the chest rests. Asking ends a rest that is over.
bool IsInMenu();
bool IsInStore();

/// Opens it, if it is claimable, and tells the player what was in it.
void Claim();

}  // namespace redoubt::AdChest
