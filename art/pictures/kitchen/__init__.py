"""The grill, the tools and the crockery."""
