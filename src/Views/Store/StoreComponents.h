#pragma once

// Registers the store, its three cells and the two purchase popups with their template fields.
void RegisterStoreComponents();
