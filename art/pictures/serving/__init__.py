"""What is served beside the grilled food: side dishes, desserts and drinks."""
