namespace pelunda {}
