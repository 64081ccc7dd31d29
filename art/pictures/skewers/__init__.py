"""The skewer mode: pieces in their cooking stages, trays, tabs and the stick."""
