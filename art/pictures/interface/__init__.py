"""Buttons, prompts, lettering, frames and promotions."""
