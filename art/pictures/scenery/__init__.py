"""Backdrops and tables: paler than the things that can be touched, and without outlines."""
