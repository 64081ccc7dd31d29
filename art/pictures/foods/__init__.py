"""The twelve foods of the grill. Each is drawn once, as a function of how far it is cooked."""
